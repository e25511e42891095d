/*
 * Runs the game on the desktop and returns the runner's result as the exit code.
 */
#include "app/Game.h"
#include "platform/desktop/Desktop.h"

int main() {
    return Engine::RunOnDesktop({.title = "Glimmer Vault", .dataFolderName = "GlimmerVault", .icon = "Texture/Icon"},
                                DescribeGame());
}
