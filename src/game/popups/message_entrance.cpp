/*
 * Shows the entrance's text in a message box and ends its turn through Closed, which only the
 * boxes opened by Eject and ForceEject call back.
 */
#include "game/popups/message_entrance.h"

#include "game/rewards/global_messages.h"

namespace zindora::popups {

ZINDORA_COMPONENT(MessageEntrance);

void MessageEntrance::Declare(Declaration<MessageEntrance>& declare) {
    declare.Inherit<EjectItem>();
    declare.Field("message", &MessageEntrance::message);
    declare.Field("wants", &MessageEntrance::wants);
    declare.Handler("Click", &MessageEntrance::Click);
}

void MessageEntrance::Init() {}

bool MessageEntrance::Eject() {
    if (!wants) return false;
    Global::CreateMsgBoxDialog(message, {this, &MessageEntrance::Closed});
    return true;
}

// Opens the box even when `wants` is false.
void MessageEntrance::ForceEject() {
    Global::CreateMsgBoxDialog(message, {this, &MessageEntrance::Closed});
}

// No callback goes along, so closing a box opened by a tap ends no turn.
void MessageEntrance::Click() {
    Global::CreateMsgBoxDialog(message);
}

void MessageEntrance::Closed(bool /*confirmed*/) {
    End(EjectType::Continue);
}

}  // namespace zindora::popups
