/*
 * Runs the gallery as a desktop program, with a data folder of its own.
 */
#include "Gallery.h"

#include "platform/desktop/Desktop.h"

int main() {
    return Engine::RunOnDesktop({.title = "Gallery", .dataFolderName = "GlimmerVaultGallery", .icon = "Texture/Icon"},
                                Testing::DescribeGallery());
}
