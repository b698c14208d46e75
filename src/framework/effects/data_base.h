#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace zindora {

/// One number and one text that a template hangs on a node for the code that finds it: a cell's
/// prop id, a page's key.
class DataBase : public Component {
public:
    static void Declare(Declaration<DataBase>& declare);

    int nParam = 0;
    std::string sParam;
};

}  // namespace zindora
