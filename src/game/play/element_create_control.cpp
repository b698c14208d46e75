/*
 * Turns model rows into pieces on the board. The `SynCreate` forms differ in how they pick rows
 * and how many copies they ask for; all end in `Create_`, which loads the template under the
 * parent node, hangs the row's mesh on it and binds it to a pooled `Element`. The parent must be
 * set first, or nothing is made. The pool keeps ownership, so callers get plain pointers, and a
 * failed load makes the result shorter instead of putting null in it.
 */
#include "game/play/element_create_control.h"

#include "data/design/data_cfg.h"
#include "engine/physics/body_settings.h"
#include "engine/world3d/mesh_view.h"
#include "framework/resources/load_mgr.h"
#include "game/play/element.h"
#include "game/play/game_scene_config.h"

namespace zindora {

std::vector<Element*> ElementCreateControl::SynCreate(std::span<const cfgModel> configs) {
    std::vector<Element*> made;
    for (const cfgModel& config : configs) {
        for (int i = 0; i < GameSceneConfig::kMergeCountNeed; ++i) {
            if (Element* element = Create_(config)) made.push_back(element);
        }
    }
    return made;
}

std::vector<Element*> ElementCreateControl::SynCreate(std::span<const int> ids, bool isGroup) {
    std::vector<Element*> made;
    for (const int id : ids) {
        const auto row = DataCfg::cfgModels.find(id);
        if (row == DataCfg::cfgModels.end()) continue;
        const int count = isGroup ? GameSceneConfig::kMergeCountNeed : 1;
        for (int i = 0; i < count; ++i) {
            if (Element* element = Create_(row->second)) made.push_back(element);
        }
    }
    return made;
}

Element* ElementCreateControl::SynCreate(const cfgModel& config) {
    return Create_(config);
}

Element* ElementCreateControl::SynCreate(int id) {
    const auto row = DataCfg::cfgModels.find(id);
    return row == DataCfg::cfgModels.end() ? nullptr : Create_(row->second);
}

Element* ElementCreateControl::Create_(const cfgModel& config) {
    if (!_parentNode) return nullptr;
    Node* instance = LoadMgr::LoadRes(kTemplate, *_parentNode);
    if (instance == nullptr) return nullptr;
    instance->SetActive(false);
    instance->SetName(config.template_);
    // The mesh goes on the template's "Model" child when there is one, otherwise on the root.
    Node* model = instance->FindChild("Model");
    (model != nullptr ? *model : *instance).AddComponent<MeshView>().mesh = "Elements/" + config.template_;
    Element& element = FreeObject(static_cast<ElementType>(config.type));
    element.Init(*_parentNode, *instance, config);
    element.Freeze(Freeze::All);
    return &element;
}

// Pooled objects sit behind `unique_ptr`, so a growing vector does not move pieces already handed
// out.
Element& ElementCreateControl::FreeObject(ElementType type) {
    auto& objects = _pool[type];
    for (const auto& object : objects) {
        if (object->IsFree) return *object;
    }
    objects.push_back(Element::Make(type));
    return *objects.back();
}

}  // namespace zindora
