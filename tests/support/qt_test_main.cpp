// The main of every window test program: an offscreen application with the
// program's own event handling, and recorded desktop services.

#include "platform/ui/application.h"
#include "platform/ui/services.h"
#include "tests/support/fake_services.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  ::testing::InitGoogleTest(&argc, argv);
  pellix::ui::Application app(argc, argv);
  pellix::ui::SetAppTitle(QStringLiteral("Quorlith Pellix"));
  pellix::ui::SetServices(&pellix::test::Fakes());
  return RUN_ALL_TESTS();
}
