/*
 * Keeps the live reasons as a chain: g_current points at the innermost, and each one remembers the
 * reason it covered.
 */
#include "game/economy/CurrencyFlowReason.h"

namespace Orvn {
namespace {
const CurrencyFlowReason* g_current = nullptr;
const std::string kDefaultType = "Gameplay";
const std::string kDefaultId = "Unspecified";
}  // namespace

CurrencyFlowReason::CurrencyFlowReason(std::string itemType, std::string itemId)
    : itemType_(std::move(itemType)), itemId_(std::move(itemId)), outer_(g_current) {
  g_current = this;
}

// Reasons must end in reverse order of creation, as scoped locals do, or g_current could point at
// a destroyed one.
CurrencyFlowReason::~CurrencyFlowReason() { g_current = outer_; }

const std::string& CurrencyFlowReason::ItemType() { return g_current ? g_current->itemType_ : kDefaultType; }
const std::string& CurrencyFlowReason::ItemId() { return g_current ? g_current->itemId_ : kDefaultId; }

}  // namespace Orvn
