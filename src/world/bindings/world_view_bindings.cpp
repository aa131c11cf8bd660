/*
 * Registers a factory and a view pool for each kind of bubble, bar, text and effect shown over the
 * world. WorldViewLooks decides the parts that differ between levels: whether cash tips are bound
 * at all, and which template and group the cash effects use.
 */
#include "world/bindings/world_view_bindings.h"

#include "world/items/item_bubble_view.h"
#include "world/tips/cash_tip_view.h"
#include "world/views/bubbles/item_resource_view.h"
#include "world/views/bubbles/order_bubble.h"
#include "world/views/effects/effects.h"
#include "world/views/progress_bar.h"
#include "world/views/world_text.h"

namespace tillside {

void BindWorldViews(Container& scope, const WorldViewLooks& looks) {
    scope.Bind<ItemBubbleFactory>();
    scope.BindSelf<ViewPool<ItemBubbleView>>(20, "ItemBubbleView", "ItemBubbleViews");
    // With CashTips left at its default of false, the container gets neither the factory nor the
    // pool of the tips.
    if (looks.CashTips) {
        scope.Bind<CashTipsFactory>();
        scope.BindSelf<ViewPool<CashTipView>>(20, "CashTipView", "CashTipViews");
    }
    scope.BindSelf<ProgressBarFactory>();
    scope.BindSelf<ViewPool<ProgressBarView>>(20, "ProgressBarView", "ProgressBars");
    scope.Bind<OrderBubblesFactory>();
    scope.BindSelf<ViewPool<OrderBubbleView>>(20, "OrderBubbleView", "OrderBubbleViews");
    scope.Bind<ItemResourceViewFactory>();
    scope.BindSelf<ViewPool<ItemResourceView>>(20, "ItemResourceView", "ItemResourceViews");
    scope.BindSelf<CashFxFactory>();
    // The only pool here whose names come from the caller, who has to fill in both fields of the
    // looks.
    scope.BindSelf<ViewPool<CashFx>>(20, looks.CashFx, looks.CashFxGroup);
    scope.BindSelf<WorldTextFactory>();
    scope.BindSelf<ViewPool<WorldTextView>>(20, "WorldTextView", "WorldTexts");
    scope.BindSelf<TaskCompleteFxFactory>();
    scope.BindSelf<ViewPool<TaskCompleteFx>>(3, "TaskCompleteFx", "TaskCompleteFxFxPool");
}

} // namespace tillside
