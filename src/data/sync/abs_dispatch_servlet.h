#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/player/i_assemble_db.h"
#include "data/sync/data_info.h"
#include "engine/core/callback.h"
#include "engine/core/error.h"
#include "engine/core/json.h"
#include "engine/net/http_result.h"

namespace zindora {

template <class T>
class AssembleDB;

/// The owner of the player tables: their registry in creation order, whether a player is logged
/// in, and the post of one upload entry. `DataManager` is the one the game runs; tests put a fake
/// server in its place.
class AbsDispatchServlet {
public:
    using PostDone = Callback<bool>;

    AbsDispatchServlet() = default;
    virtual ~AbsDispatchServlet();
    AbsDispatchServlet(const AbsDispatchServlet&) = delete;
    AbsDispatchServlet& operator=(const AbsDispatchServlet&) = delete;

    /// Makes the table of `T` and its module and registers it. The name is `T`'s class name unless
    /// given. Throws `Error` for a second table of the same name.
    template <class T>
    T& Create(std::string name = {});

    [[nodiscard]] const std::vector<std::unique_ptr<IAssembleDB>>& DictCls() const { return _dictCls; }
    [[nodiscard]] IAssembleDB* Find(std::string_view name) const;
    [[nodiscard]] bool bLogined() const { return _bLogined; }

    // The bulk steps, over every table in creation order.
    void LoadLocalData();
    /// Reads every table's local copy, then lays each table the document names under its unsent
    /// changes, and saves what that merged.
    void LoadRemoteData(const Json& document);
    void WriteLocalDataAll();
    void DelLocalDataAll();
    void InitLocalDataAll();
    void UploadDataAllToRemote();
    [[nodiscard]] const std::string& sUid() const { return _sUid; }

    /// Sends one queue entry of the table; `cbFinish` learns whether the server took it, always in a
    /// later frame.
    virtual HttpRequestId Post(std::string_view dbname, const DataInfo& info, PostDone cbFinish) = 0;
    /// The post then completes as a failure.
    virtual void Abort(HttpRequestId request) = 0;

protected:
    void Register(std::unique_ptr<IAssembleDB> table);

    bool _bLogined = false;
    std::string _sUid;

private:
    std::vector<std::unique_ptr<IAssembleDB>> _dictCls;
};

}  // namespace zindora
