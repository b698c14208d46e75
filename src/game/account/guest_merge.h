#pragma once

#include <functional>
#include <string_view>

namespace zindora {
class AbsDataModel;
}

namespace zindora::account {

/// The cloud copy of a table by name, or null when there is none to take.
using CloudCandidates = std::function<const AbsDataModel*(std::string_view table)>;

/// Lays a guest's cloud copy over the live tables, field by field: progress keeps the larger
/// value, purchases stay once made, props keep the larger count, the running activities take the
/// cloud's state, and everything else stays as the device has it. Each write goes through the
/// field's setter, so what changes is saved and queued for upload.
///
/// What the cloud never holds stays local: the user level's score and the lucky prize kinds are
/// never uploaded, and the mail ids list the mails kept on this device, to which the cloud's new
/// mails are added.
void MergeGuest(const CloudCandidates& cloud);

}  // namespace zindora::account
