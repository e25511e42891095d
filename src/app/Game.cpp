#include "app/Game.h"

Engine::GameDefinition DescribeGame() {
    return {};
}
