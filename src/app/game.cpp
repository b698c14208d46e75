#include "app/game.h"

namespace zindora::app {

Game::Game(const Setup& setup)
    : _engine(setup.engine), _canvas(setup.width, setup.height), _renderer(setup.width, setup.height) {}

Game::~Game() = default;

void Game::Draw() {
    _frame.Clear();
    _renderer.Draw(_frame);
}

std::vector<std::string> BuiltInAssetFolders() {
    return {ZINDORA_BUILT_ASSETS, ZINDORA_SOURCE_ASSETS};
}

}  // namespace zindora::app
