/*
 * Runs a queue of notice ids through one scrolling label. Create collects the unshown ids and
 * calls Next, which passes an id to Scroll; the end of its tween calls Scrolled, which marks the
 * notice shown and calls Next again until the queue is empty and the node is destroyed. Ids are
 * queued rather than pointers, because the manager's list may grow and be sorted again meanwhile.
 */
#include "game/notices/notice_led_dialog.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "framework/scenes/scene_mgr.h"
#include "game/notices/notice_http_mgr.h"

namespace zindora::notices {
namespace {

NoticeInfo* Find(int id) {
    auto& list = NoticeHttpMgr::I().ayGameLED;
    const auto found = std::ranges::find(list, id, &NoticeInfo::id);
    return found == list.end() ? nullptr : &*found;
}

}  // namespace

ZINDORA_COMPONENT(NoticeLEDDialog);

void NoticeLEDDialog::Declare(Declaration<NoticeLEDDialog>& declare) {
    declare.Field("_text", &NoticeLEDDialog::_text);
    declare.Field("_rtfContent", &NoticeLEDDialog::_rtfContent);
}

NoticeLEDDialog* NoticeLEDDialog::Create() {
    if (_instance) return nullptr;
    std::vector<int> unshown;
    for (const NoticeInfo& notice : NoticeHttpMgr::I().ayGameLED) {
        if (!notice.isUsed) unshown.push_back(notice.id);
    }
    if (unshown.empty()) return nullptr;
    auto& marquee = SceneMgr::AddTopNode<NoticeLEDDialog>(kTemplate);
    _instance = Ref<NoticeLEDDialog>(&marquee);
    marquee._ayLEDInfo = std::move(unshown);
    marquee.Next();
    return &marquee;
}

void NoticeLEDDialog::Next() {
    while (!_ayLEDInfo.empty()) {
        const int id = _ayLEDInfo.front();
        _ayLEDInfo.erase(_ayLEDInfo.begin());
        // An id whose notice is no longer in the list is dropped and the next one tried.
        if (Find(id) != nullptr) {
            Scroll(id);
            return;
        }
    }
    if (_instance.Get() == this) _instance = nullptr;
    GetNode().Destroy();
}

void NoticeLEDDialog::Scroll(int id) {
    if (!_text || !_rtfContent) {
        Scrolled(id);
        return;
    }
    _text->SetText(Find(id)->content);
    auto* rect = _text->GetNode().GetComponent<UiRect>();
    const float strip = _rtfContent->Size().x;
    const float width = _text->PreferredSize().x;
    Tweens::Get().Kill(_text->Id());
    if (rect == nullptr) {
        Scrolled(id);
        return;
    }
    rect->SetWidth(width);
    rect->SetAnchoredPosition({strip, rect->AnchoredPosition().y});
    // The text travels from strip to -width, so a strip of 600 and a text of 300 take 900 / 60 =
    // 15 seconds, and long and short texts move equally fast.
    const float seconds = (strip + width) / kSpeed;
    Tweens::Get()
        .To(
            _text->Id(), [rect] { return rect->AnchoredPosition().x; },
            [rect](float x) {
                rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
            },
            -width, seconds)
        .SetEase(Ease::Linear)
        .OnComplete(Callback<>(this, [this, id] { Scrolled(id); }));
}

void NoticeLEDDialog::Scrolled(int id) {
    if (NoticeInfo* notice = Find(id)) notice->isUsed = true;
    Next();
}

void NoticeLEDDialog::Destroyed() {
    // The tween holds a bare pointer to the label's rect, so it must not run on after the marquee.
    if (_text) Tweens::Get().Kill(_text->Id());
    if (_instance.Get() == this) _instance = nullptr;
}

}  // namespace zindora::notices
