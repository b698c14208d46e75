/*
 * Combines the groups on a node and its ancestors by climbing first and applying each group on the
 * way back down, afresh at every call.
 */
#include "engine/ui/group.h"

#include "engine/ui/rect_clip.h"
#include "engine/ui/ui_canvas.h"

namespace zindora {

ZINDORA_COMPONENT(Group);
ZINDORA_COMPONENT(RectClip);

void Group::Declare(Declaration<Group>& declare) {
    declare.Field("alpha", &Group::_alpha);
    declare.Field("interactable", &Group::_interactable);
    declare.Field("blocksTaps", &Group::_blocksTaps);
    declare.Field("ignoreParentGroups", &Group::_ignoreParentGroups);
}

GroupState GroupStateOf(const Node& node) {
    // The climb stops below the node with the canvas, so a group on that node does not reach its
    // children.
    const Node* parent = node.Parent();
    const GroupState above = parent != nullptr && parent->GetComponent<UiCanvas>() == nullptr
                                 ? GroupStateOf(*parent)
                                 : GroupState{};
    const auto* group = node.GetComponent<Group>();
    return group != nullptr && group->IsActiveAndEnabled() ? group->Under(above) : above;
}

bool Reacts(const Node& node, bool controlIsOn) {
    return GroupStateOf(node).Reacts(controlIsOn);
}

}  // namespace zindora
