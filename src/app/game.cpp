#include "app/game.h"

namespace zindora::app {

Game::Game(const Setup& setup)
    : _engine(setup.engine), _canvas(setup.width, setup.height), _renderer(setup.width, setup.height) {}

Game::~Game() = default;

void Game::Draw() {
    _frame.Clear();
    _renderer.Draw(_frame);
}

void Game::Resize(int width, int height) {
    if (width == _renderer.Width() && height == _renderer.Height()) return;
    _renderer.Resize(width, height);
    _canvas = Canvas(width, height);
}

std::vector<std::string> BuiltInAssetFolders() {
    return {ZINDORA_BUILT_ASSETS, ZINDORA_SOURCE_ASSETS};
}

}  // namespace zindora::app
