#pragma once
// The five keys that drive the answer window's buttons act once per key
// press: each has a "released" flag that its action clears and its release
// sets again, so a held key answers or moves once.

#include <array>
#include <cstddef>

namespace pellix {

enum class AnswerKey { Left, Down, Up, Right, Esc };
inline constexpr std::size_t kAnswerKeyCount = 5;

class KeyReleasedFlags {
public:
  KeyReleasedFlags() { SetAll(); }

  // Every activation of the window sets all five flags.
  void SetAll() { released_.fill(true); }
  bool IsReleased(AnswerKey key) const { return released_[Index(key)]; }

  // The key went down. True when its button's action is due: the flag is set
  // and the button enabled; the flag is then cleared. A disabled button does
  // nothing and leaves the flag as it was.
  bool Press(AnswerKey key, bool buttonEnabled);
  void Release(AnswerKey key) { released_[Index(key)] = true; }

private:
  static std::size_t Index(AnswerKey key) { return static_cast<std::size_t>(key); }
  std::array<bool, kAnswerKeyCount> released_{};
};

inline bool KeyReleasedFlags::Press(AnswerKey key, bool buttonEnabled) {
  if (!IsReleased(key) || !buttonEnabled)
    return false;
  released_[Index(key)] = false;
  return true;
}

} // namespace pellix
