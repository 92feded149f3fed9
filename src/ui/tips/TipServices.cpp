#include "ui/tips/TipServices.h"

TipServices& TipServices::Get() {
    static TipServices services;
    return services;
}
