#pragma once

#include "engine/base/object.h"
#include "engine/data/reflect.h"

namespace tillside {

class CharacterView;
class ServicePointView;
struct ProductOrderData;

ENUM(CustomerState, None = 0, Move = 1, WaitingForService = 2, WaitingForProduct = 3);

// What the rest of the level sees of a visitor.
class ICustomerBehaviour : public virtual Object {
public:
    virtual CharacterView& GetCharacter() const = 0;
    virtual CustomerState GetCurrentState() const = 0;
    // Null until it has a desk, and an order.
    virtual ServicePointView* GetServicePoint() const = 0;
    virtual ProductOrderData* GetOrderData() const = 0;

    // From its worker, who has taken the order, and who has brought the product.
    virtual void OnRequestTaken() = 0;
    virtual void GoAway() = 0;
};

} // namespace tillside
