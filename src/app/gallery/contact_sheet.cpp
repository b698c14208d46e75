#include "app/gallery/contact_sheet.h"

#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace zindora::app {

ZINDORA_COMPONENT(ContactSheet);

void ContactSheet::Declare(Declaration<ContactSheet>& declare) {
    declare.Field("grid", &ContactSheet::grid);
    declare.Field("cell", &ContactSheet::cell);
}

void ContactSheet::Show(const std::vector<std::string>& pictures) {
    for (const std::string& picture : pictures) {
        Node& made = Instantiate(cell, *grid);
        if (Node* shot = made.Find("Picture")) shot->GetComponent<Image>()->SetSprite(picture);
        // A picture in a folder of its kind is named by its own name.
        const std::string_view named = std::string_view(picture).substr(picture.rfind('/') + 1);
        if (Node* name = made.Find("Name")) name->GetComponent<Label>()->SetText(named);
    }
}

}  // namespace zindora::app
