#pragma once

#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora {
class Label;
}  // namespace zindora

namespace zindora::standins {

/// The desktop's stand-in for a phone's purchase sheet: the product's name and price, one plain
/// line saying that it is a test purchase and no money moves, a buy button and a cancel button. It opens on
/// the super root, above the purchase's waiting overlay, and takes every tap. It answers exactly once, as
/// cancelled when it goes without an answer.
class BillingSheet : public Component {
public:
    static constexpr const char* kTemplate = "Templates/Standins/BillingSheet";

    static void Declare(Declaration<BillingSheet>& declare);

    static BillingSheet& Open(std::string productId, const std::string& name, const std::string& price);

    Ref<Label> textName;
    Ref<Label> textPrice;

    void ClickBuy();
    void ClickCancel();

protected:
    void Destroyed() override;

private:
    void Finish(bool bought);

    bool _finished = false;
    std::string _productId;
};

}  // namespace zindora::standins
