// Enter, Esc and the first focus of the client's windows, as their
// descriptions give them (see tests/support/window_keys.h).

#include "tests/client_forms/running_client.h"
#include "tests/support/window_keys.h"

#include <gtest/gtest.h>

namespace pellix::client::test {
namespace {

using pellix::test::ExpectWindowKeys;

using ClientWindowKeys = RunningClient;

TEST_F(ClientWindowKeys, EnterEscAndTheFocusAsEachWindowsDescriptionGivesThem) {
  ExpectWindowKeys({
      {.window = "InstrukForm", .focus = "BitBtn1", .enter = "BitBtn1"},
      {.window = "BevHelpForm", .escCloses = true},
      {.window = "BefejezForm", .focus = "Button1", .enter = "Button1"},
      {.window = "ProgHibaForm", .focus = "OKButton", .enter = "OKButton"},
      {.window = "InternetForm", .enter = "BitBtn2"},
  });
}

} // namespace
} // namespace pellix::client::test
