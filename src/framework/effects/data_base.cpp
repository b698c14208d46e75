/*
 * Registers a plain data component and binds its two fields for templates.
 */
#include "framework/effects/data_base.h"

namespace zindora {

ZINDORA_COMPONENT(DataBase);

void DataBase::Declare(Declaration<DataBase>& declare) {
    declare.Field("nParam", &DataBase::nParam);
    declare.Field("sParam", &DataBase::sParam);
}

}  // namespace zindora
