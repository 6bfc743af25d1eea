#pragma once
// What the shop screen tells its controller: a category tab was tapped.
namespace Orvn {

class IShopViewHandler {
 public:
  virtual ~IShopViewHandler() = default;
  virtual void OnTabClicked(int tabIndex) = 0;
};

}  // namespace Orvn
