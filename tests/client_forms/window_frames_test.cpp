// The title bar of every window of the client program offers what the
// window's description gives it (see tests/support/window_frames.h).

#include "tests/client_forms/running_client.h"
#include "tests/support/window_frames.h"

#include <gtest/gtest.h>

namespace pellix::client::test {
namespace {

using namespace pellix::test; // the frames

using ClientWindowFrames = RunningClient;

TEST_F(ClientWindowFrames, EveryWindowOffersTheBoxesItsDescriptionGives) {
  ExpectWindowFrames({
      {"BevitelForm", {NoCloseBox}},
      {"BevHelpForm", {NoCloseBox}},
      {"InstrukForm", {CloseBox}},
      {"FigyForm", {CloseBox}},
      {"SzemAd", {NoCloseBox}},
      {"ProgHibaForm", {NoCloseBox}},
      {"HelpForm", {CloseBox}},
      {"KodKellForm", {CloseBox}},
      {"AboutForm", {CloseBox}},
      {"BefejezForm", {NoCloseBox}},
      {"InternetForm", {CloseBox}},
      {"UtotesztForm", {CloseBox, StaysOnTop}},
  });
}

} // namespace
} // namespace pellix::client::test
