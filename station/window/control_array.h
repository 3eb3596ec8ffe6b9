#pragma once
// ControlArray: a control array of a window, indexed as the system indexes
// it (L_MDV(0..2), Winder1(1..2), L_ITV(0..1) ...). The window owns the
// widgets through Qt's parent chain; the array only names them.
#include <array>
#include <cassert>

namespace ostrel {

template <class Widget, int First, int Last>
class ControlArray {
  static_assert(First <= Last);

 public:
  static constexpr int Lower = First;
  static constexpr int Upper = Last;
  static constexpr int Count = Last - First + 1;

  Widget* operator()(int index) const {
    assert(index >= First && index <= Last);
    return items_.at(static_cast<std::size_t>(index - First));
  }
  Widget*& operator()(int index) {
    assert(index >= First && index <= Last);
    return items_.at(static_cast<std::size_t>(index - First));
  }

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

 private:
  std::array<Widget*, Count> items_{};
};

}  // namespace ostrel
