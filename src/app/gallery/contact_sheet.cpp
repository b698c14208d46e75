#include "app/gallery/contact_sheet.h"

#include "engine/scene/template_library.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_components.h"
#include "engine/ui/ui_rect.h"

namespace zindora::app {

ZINDORA_COMPONENT(ContactSheet);

void ContactSheet::Declare(Declaration<ContactSheet>& declare) {
    declare.Field("grid", &ContactSheet::grid);
    declare.Field("cell", &ContactSheet::cell);
}

float ContactSheet::FitScale(Vec2 area, Vec2 cellSize, Vec2 spacing, std::size_t count) {
    if (count == 0) return 1.0f;
    // The largest scale, in small steps down from the cells' own size, at which every page fits.
    for (float scale = 1.0f; scale > 0.05f; scale -= 0.01f) {
        const float width = (cellSize.x + spacing.x) * scale;
        const float height = (cellSize.y + spacing.y) * scale;
        const auto columns = static_cast<std::size_t>((area.x + spacing.x * scale) / width);
        if (columns == 0) continue;
        const std::size_t rows = (count + columns - 1) / columns;
        if (static_cast<float>(rows) * height - spacing.y * scale <= area.y) return scale;
    }
    return 0.05f;
}

void ContactSheet::Show(const std::vector<std::string>& pictures) {
    // Every page must show, however many there are: the grid shrinks its cells to fit the sheet, by
    // the cells and the spacing that this sheet's grid lays out.
    auto* rect = grid->GetComponent<UiRect>();
    const auto* layout = grid->GetComponent<GridLayoutGroup>();
    if (rect != nullptr && layout != nullptr) {
        const Vec2 area = rect->Size();
        const float scale = FitScale(area, layout->CellSize(), layout->Spacing(), pictures.size());
        rect->SetSizeDelta(rect->SizeDelta() + area / scale - area);
        grid->SetLocalScale(Vec3(scale, scale, 1.0f));
    }
    for (const std::string& picture : pictures) {
        Node& made = Instantiate(cell, *grid);
        if (Node* shot = made.Find("Picture")) shot->GetComponent<Image>()->SetSprite(picture);
        // A picture in a folder of its kind is named by its own name.
        const std::string_view named = std::string_view(picture).substr(picture.rfind('/') + 1);
        if (Node* name = made.Find("Name")) name->GetComponent<Label>()->SetText(named);
    }
}

}  // namespace zindora::app
