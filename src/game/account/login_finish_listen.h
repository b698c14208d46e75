#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/json.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace zindora {
class AbsDataModel;
}

namespace zindora::account {

/// Makes the cloud copy and the local save one after every sign-in whose download succeeded: the
/// local save goes up when the server has none, the cloud copy comes down when the device has no
/// progress, a platform account with local progress lets the player choose in the comparison
/// dialog, and a guest with local progress merges field by field. Then the account takes the login.
///
/// One lives in the start-up scene for the whole run, so that it hears the boot's first login.
class LoginFinishListen : public Component {
public:
    static constexpr const char* kComparisonDialog = "Templates/Login/LoginComparisonDialog";

    static void Declare(Declaration<LoginFinishListen>& declare);

    /// The run's listener, which the comparison dialog answers; null before the start-up scene.
    [[nodiscard]] static LoginFinishListen* I() { return _instance.Get(); }

    /// The decision for one download: table name to the table's JSON as the server keeps it.
    void LoginFinishReadData(const Json& tables);

    /// The comparison dialog's three answers.
    void ChooseCloud();
    void ChooseLocal();
    void CloseWithoutChoice();

    /// The candidate built from the cloud for a table, or null (no download yet, or unreadable).
    [[nodiscard]] const AbsDataModel* Candidate(const std::string& table) const;

protected:
    void Start() override;
    void Destroyed() override;

private:
    void UploadDoc_();
    void DownloadDoc_(const Json& tables);
    void OnlineToLocal();
    void UpdateData();
    void Merge();
    void OpenComparison();

    static inline Ref<LoginFinishListen> _instance;

    /// Null for a table whose cloud copy did not read: it keeps its local values.
    std::map<std::string, std::unique_ptr<AbsDataModel>, std::less<>> _dict_cls;
};

}  // namespace zindora::account
