/*
 * Subscribe and Unsubscribe pass their edit to Replace as a lambda, which may run several times on
 * fresh copies and so must change nothing but the list it is given; Broadcast and Count just load
 * the current list.
 */
#include "game/GameEvent.h"

#include <algorithm>

template <class Change>
void GameEvent::Replace(Change change) {
  std::shared_ptr<const List> current = handlers.load();
  for (;;) {
    auto next = std::make_shared<List>(*current);
    change(*next);
    // A failed swap loads the list now in place into `current`, so the next round applies the
    // change to that one.
    if (handlers.compare_exchange_weak(current, std::shared_ptr<const List>(std::move(next)))) return;
  }
}

void GameEvent::Subscribe(const Handler& handler) {
  if (!handler) return;
  Replace([&handler](List& list) { list.push_back(handler); });
}

void GameEvent::Unsubscribe(const Handler& handler) {
  Replace([&handler](List& list) {
    const auto last = std::find(list.rbegin(), list.rend(), handler);
    // A reverse iterator's base is one past its element, so stepping on first makes it point at
    // the match.
    if (last != list.rend()) list.erase(std::next(last).base());
  });
}

void GameEvent::Broadcast() const {
  const std::shared_ptr<const List> list = handlers.load();
  for (const Handler& handler : *list) handler.CallIfAlive();
}

std::size_t GameEvent::Count() const { return handlers.load()->size(); }
