#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora {

class Element;

/// The undo prop's memory: one entry per piece that went into the tray and is still there, in the
/// order they were placed. The tray writes and drops the entries; the undo button asks whether the
/// newest one may go back and sends it. A fused triple, a destroyed piece or spent time never come
/// back. The button is told through "GameScene_Back_Lock" (true while nothing can be undone).
class BackMgr : public Component {
public:
    struct OperationInfo {
        int id = 0;
        /// The piece is flying into its slot or gliding between slots.
        bool isMove = false;
        Element* element = nullptr;
    };

    static void Declare(Declaration<BackMgr>& declare);
    [[nodiscard]] static BackMgr* I() { return _instance.Get(); }

    void Init() { _clear(); }
    void _clear();
    void Record(Element& element);
    void StartMove(const Element& element);
    void StopMove(const Element& element);
    /// The piece was fused.
    void Fuse(const Element& element) { Drop(element); }
    /// The piece was sent back by a revive.
    void Out(const Element& element) { Drop(element); }
    /// Whether the newest entry may go back now: not while it is still moving.
    [[nodiscard]] bool Judge() const;
    /// Sends the newest entry's piece back to the board.
    void Back();

    [[nodiscard]] const std::vector<OperationInfo>& Infos() const { return infos; }

    std::vector<OperationInfo> infos;

protected:
    void Created() override;
    void Destroyed() override;

private:
    [[nodiscard]] OperationInfo* _getInfo(const Element& element);
    void _remove(const OperationInfo* info);
    void Drop(const Element& element);
    static void SetLocked(bool locked);

    static inline Ref<BackMgr> _instance;
};

}  // namespace zindora
