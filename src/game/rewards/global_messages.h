#pragma once

#include <string_view>

#include "engine/core/callback.h"

namespace zindora {
class MsgBoxDialog;
class Node;
class RetryDialog;
}  // namespace zindora

/// The game-wide message services: the message box, the toast, the retry dialog and the tip bubble.
/// Each opens on the top layer, and a text that names a dictionary entry shows that entry in the
/// current language; any other text shows as it stands.
namespace zindora::Global {

/// Yes closes and answers true, no closes and answers false; an empty title keeps the template's.
MsgBoxDialog& CreateMsgBoxDialog(std::string_view msg = {}, Callback<bool> cBack = nullptr,
                                 bool isTwoBtn = false, std::string_view title = {});
void ShowMsgTip(std::string_view msg = {});
/// Retry answers true and the close false, each once the dialog has gone.
RetryDialog& ShowRetryDialog(std::string_view msg = {}, Callback<bool> cBack = nullptr);
/// Directly below `tfTarget` when one is given.
void ShowBubbleTips(std::string_view tips = {}, Node* tfTarget = nullptr);

}  // namespace zindora::Global
