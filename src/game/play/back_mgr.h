#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora {

class Element;

/// The undo prop's memory: the pieces that went into the tray and are still there, in the order
/// they were placed. The tray writes and drops the entries; the undo button asks whether the
/// newest may go back and sends it. The button is told through "GameScene_Back_Lock" (true while
/// nothing can be undone).
class BackMgr : public Component {
public:
    static void Declare(Declaration<BackMgr>& declare);
    [[nodiscard]] static BackMgr* I() { return _instance.Get(); }

    void Init() { _clear(); }
    void _clear();
    void Record(Element& element);
    /// The piece left the tray by a fuse or a revive.
    void Drop(const Element& element);
    /// Whether the newest entry may go back now: not while it is still flying in.
    [[nodiscard]] bool Judge() const;
    void Back();

protected:
    void Created() override;
    void Destroyed() override;

private:
    void Announce() const;

    static inline Ref<BackMgr> _instance;
    std::vector<Element*> _infos;
};

}  // namespace zindora
