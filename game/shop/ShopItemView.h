#pragma once
// The list view of one shop page: a cell per item of the page, in the page's order,
// laid out in rows of `columns`.
#include "engine/ui/UIRect.h"
#include "game/flow/views/ViewBase.h"
#include "game/shop/ShopItemCell.h"

namespace Orvn {

class ShopItemView final : public MVC::Shared::ViewBase<ShopItemCell, GDEShopItemData> {
 public:
  int columns = 4;
  engine::Vector2 cellSize{190, 190};
  engine::Vector2 spacing{22, 16};

  void OnViewCreated(size_t viewIndex) override {
    ShopItemCell* cell = Item(viewIndex);
    auto* rect = cell ? cell->gameObject().GetComponent<engine::UIRect>() : nullptr;
    if (!rect) return;
    const int col = static_cast<int>(viewIndex) % columns;
    const int row = static_cast<int>(viewIndex) / columns;
    const float width = static_cast<float>(columns) * cellSize.x + static_cast<float>(columns - 1) * spacing.x;
    rect->Place({0.5f, 1.0f},
                {-width / 2 + cellSize.x / 2 + static_cast<float>(col) * (cellSize.x + spacing.x),
                 -cellSize.y / 2 - static_cast<float>(row) * (cellSize.y + spacing.y)},
                cellSize);
  }
  std::string TypeName() const override { return "ShopItemView"; }
};

}  // namespace Orvn
