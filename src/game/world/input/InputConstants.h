/*
 * Packs the states of several input channels into one int. The low bits tell a state and the bits
 * from 256 up tell the channel, so values of different channels can be joined with OR.
 */
#pragma once

namespace Tessel {

// The commands and states of the generic input controller. A channel's bit alone means that it is closed.
struct InputConstants {
  static constexpr int CMD_NONE = 0;
  // Commands have their own number space: CMD_KEY and KEY_STATE are both 1, so the two kinds must
  // not be mixed in one value.
  static constexpr int CMD_KEY = 1;
  static constexpr int CMD_MOUSE = 2;
  static constexpr int CMD_ALL = CMD_KEY | CMD_MOUSE;

  static constexpr int KEY_STATE = 1;
  static constexpr int MOUSE_STATE = 2;
  static constexpr int WHEEL_STATE = 4;
  static constexpr int SYSTEM_STATE = 8;
  static constexpr int CLICK_STATE = 16;
  static constexpr int CLEAR_STATE = 32;

  static constexpr int KEY_CLOSED = 256;
  // 256 | 1 = 257. The closed bit is set here too, so finding KEY_CLOSED in a value does not prove
  // the channel closed.
  static constexpr int KEY_AVAILABLE = KEY_CLOSED | KEY_STATE;
  // CLEAR_STATE is one bit for all channels: KEY_CLEAR | MOUSE_AVAILABLE = 802 holds every bit of
  // MOUSE_CLEAR as well.
  static constexpr int KEY_CLEAR = KEY_CLOSED | CLEAR_STATE;

  static constexpr int MOUSE_CLOSED = 512;
  static constexpr int MOUSE_AVAILABLE = MOUSE_CLOSED | MOUSE_STATE;
  static constexpr int MOUSE_CLEAR = MOUSE_CLOSED | CLEAR_STATE;
  static constexpr int MOUSE_FREE = 4096;
  static constexpr int MOUSE_DELAY = MOUSE_FREE | CLICK_STATE;

  static constexpr int WHEEL_CLOSED = 1024;
  static constexpr int WHEEL_AVAILABLE = WHEEL_CLOSED | WHEEL_STATE;
  static constexpr int WHEEL_CLEAR = WHEEL_CLOSED | CLEAR_STATE;

  static constexpr int SYSTEM_CLOSED = 2048;
  static constexpr int SYSTEM_AVAILABLE = SYSTEM_CLOSED | SYSTEM_STATE;
  static constexpr int SYSTEM_CLEAR = SYSTEM_CLOSED | CLEAR_STATE;

  static constexpr int ALL_CLOSED = KEY_CLOSED | MOUSE_CLOSED | WHEEL_CLOSED | SYSTEM_CLOSED;
  static constexpr int ALL_AVAILABLE = KEY_AVAILABLE | MOUSE_AVAILABLE | WHEEL_AVAILABLE | SYSTEM_AVAILABLE;
  static constexpr int ALL_CLEAR = ALL_CLOSED | CLEAR_STATE;
};

}  // namespace Tessel
