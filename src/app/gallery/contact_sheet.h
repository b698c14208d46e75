#pragma once

#include <string>
#include <vector>

#include "engine/scene/component_type.h"
#include "engine/scene/template_ref.h"

namespace zindora::app {

/// The gallery's overview: a picture of each page, small and named, in a grid.
class ContactSheet : public Component {
public:
    static void Declare(Declaration<ContactSheet>& declare);

    /// One cell for each picture, by sprite path, named under it by the path's last part.
    void Show(const std::vector<std::string>& pictures);

    Ref<Node> grid;
    TemplateRef cell;
};

}  // namespace zindora::app
