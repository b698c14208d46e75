/*
 * Reads models and pictures by resource path, keeps them in maps and gives them to the attached
 * upload functions. Files may be asked for before or after attaching: without an upload function
 * the data waits in its map, and Attach sends on what has gathered.
 */
#include "engine/world3d/world_resources.h"

#include "engine/core/assets.h"
#include "engine/core/error.h"
#include "engine/render/renderer.h"

namespace zindora {

WorldResources::WorldResources() = default;
WorldResources::~WorldResources() = default;

void WorldResources::Attach(Renderer& renderer) {
    Attach([&renderer](const MeshData& mesh) { return renderer.AddMesh(mesh); },
           [&renderer](std::string_view bytes) { return renderer.AddTexture(bytes); });
}

void WorldResources::Attach(MeshUpload meshes, TextureUpload textures) {
    _uploadMesh = std::move(meshes);
    _uploadTexture = std::move(textures);
    for (auto& [path, model] : _models) Upload(*model);
    for (auto& [path, picture] : _pictures) Upload(picture);
}

void WorldResources::AddMesh(std::string path, MeshData mesh) {
    auto model = std::make_unique<Model>();
    model->data = std::move(mesh);
    Upload(*model);
    // Replacing a path destroys its earlier Model, so a reference that Mesh returned for it ends
    // here.
    _models.insert_or_assign(std::move(path), std::move(model));
}

const WorldResources::Model& WorldResources::Mesh(std::string_view path) {
    if (const auto found = _models.find(path); found != _models.end()) return *found->second;
    const std::string file = std::string(path) + ".mesh";
    const std::optional<std::string> bytes = Assets::Get().Read(file);
    if (!bytes) throw Error("there is no model {}", file);
    auto model = std::make_unique<Model>();
    // Decoding comes before storing, so a file that fails leaves no entry and is read again at the
    // next call.
    try {
        model->data = MeshData::Decode(*bytes);
    } catch (const Error& error) {
        throw Error("{}: {}", file, error.what());
    }
    Upload(*model);
    return *_models.emplace(std::string(path), std::move(model)).first->second;
}

TextureId WorldResources::Texture(std::string_view path) {
    auto found = _pictures.find(path);
    if (found == _pictures.end()) {
        const std::string file = std::string(path) + ".png";
        std::optional<std::string> bytes = Assets::Get().Read(file);
        if (!bytes) throw Error("there is no picture {}", file);
        found = _pictures.emplace(std::string(path), Picture{std::move(*bytes), {}}).first;
        Upload(found->second);
    }
    // Until an upload has given an id this is white, so a caller that keeps the value from before
    // Attach goes on showing white.
    return found->second.id.value_or(kWhiteTexture);
}

void WorldResources::Upload(Model& model) const {
    // An entry that has its id is passed over, so attaching again does not send it twice.
    if (_uploadMesh && !model.id) model.id = _uploadMesh(model.data);
}

void WorldResources::Upload(Picture& picture) const {
    if (_uploadTexture && !picture.id) picture.id = _uploadTexture(picture.bytes);
}

}  // namespace zindora
