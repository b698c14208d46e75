#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/mesh_data.h"
#include "engine/render/texture_id.h"

namespace zindora {

class Renderer;

/// The models and pictures that the world's components name by resource path: "Elements/duck" is
/// the file "Elements/duck.mesh", "Effect/star" the file "Effect/star.png". Each is read once and
/// handed to the renderer once, however many pieces show it. Without a renderer (the test tool
/// between screenshots, tests) the files are still read, so colliders and mistakes are the same.
class WorldResources {
public:
    /// Hands data to whoever draws; the renderer in the game, a counter in tests.
    using MeshUpload = std::function<MeshId(const MeshData&)>;
    using TextureUpload = std::function<TextureId(std::string_view pngBytes)>;

    /// A model and, once uploaded, where the renderer keeps it.
    struct Model {
        MeshData data;
        std::optional<MeshId> id;
    };

    WorldResources();
    ~WorldResources();
    WorldResources(const WorldResources&) = delete;
    WorldResources& operator=(const WorldResources&) = delete;

    /// Uploads everything read so far, and from now on each new file as it is read.
    void Attach(Renderer& renderer);
    void Attach(MeshUpload meshes, TextureUpload textures);

    /// A model made in code (the engine's primitives), found by `Mesh` under `path` before any file.
    void AddMesh(std::string path, MeshData mesh);
    /// Throws `Error` naming the path when the file is missing or no sound mesh.
    [[nodiscard]] const Model& Mesh(std::string_view path);
    /// The picture's texture; white until a renderer is attached. Throws when the file is missing.
    [[nodiscard]] TextureId Texture(std::string_view path);

private:
    struct Picture {
        std::string bytes;
        std::optional<TextureId> id;
    };

    void Upload(Model& model) const;
    void Upload(Picture& picture) const;

    // Node-based maps: a model stays where it is while others arrive, so views may keep a pointer.
    std::map<std::string, std::unique_ptr<Model>, std::less<>> _models;
    std::map<std::string, Picture, std::less<>> _pictures;
    MeshUpload _uploadMesh;
    TextureUpload _uploadTexture;
};

}  // namespace zindora
