// What an undo step keeps of a palette change, and how it puts either side back.

#include "model/palette_change.h"

#include <gtest/gtest.h>

using namespace swatchcraft;

namespace {

PaletteSlots Numbered() {
  PaletteSlots slots{};
  for (std::size_t s = 0; s < slots.size(); ++s)
    for (std::size_t i = 0; i < PaletteSize; ++i)
      slots[s][i] = static_cast<PaletteEntry>(0x01000000u * s + i * 0x010101u);
  return slots;
}

// Slots count from 1 here, as in SlotRun, while PaletteSlots is indexed from 0.
struct Edit {
  const char* what;
  std::vector<std::pair<int, int>> changed;  // (slot, index) whose entry changes
  std::vector<std::array<int, 3>> runs;      // expected (slot, first, length)
};

class ChangedRunsTest : public testing::TestWithParam<Edit> {};

}  // namespace

TEST_P(ChangedRunsTest, KeepsTheSmallestRunPerSlotAndPutsBothSidesBack) {
  const PaletteSlots before = Numbered();
  PaletteSlots after = before;
  for (const auto& [slot, index] : GetParam().changed)
    after[static_cast<std::size_t>(slot - 1)][static_cast<std::size_t>(index)] ^= 0x80000000u;
  const std::vector<SlotRun> runs = ChangedRuns(before, after);
  ASSERT_EQ(runs.size(), GetParam().runs.size());
  for (std::size_t r = 0; r < runs.size(); ++r) {
    EXPECT_EQ(runs[r].Slot, GetParam().runs[r][0]);
    EXPECT_EQ(runs[r].First, GetParam().runs[r][1]);
    EXPECT_EQ(runs[r].Before.size(), static_cast<std::size_t>(GetParam().runs[r][2]));
    EXPECT_EQ(runs[r].After.size(), runs[r].Before.size());
  }
  PaletteSlots slots = after;
  ApplyRuns(slots, runs, true);
  EXPECT_EQ(slots, before);
  ApplyRuns(slots, runs, false);
  EXPECT_EQ(slots, after);
}

INSTANTIATE_TEST_SUITE_P(Edits, ChangedRunsTest,
                         testing::Values(Edit{"nothing", {}, {}}, Edit{"only an extra byte", {{1, 7}}, {{1, 7, 1}}},
                                         Edit{"the first and last entries", {{9, 0}, {9, 255}}, {{9, 0, 256}}},
                                         Edit{"a run with unchanged entries inside", {{4, 10}, {4, 12}}, {{4, 10, 3}}},
                                         Edit{
                                             "two slots, in slot order", {{5, 200}, {2, 3}}, {{2, 3, 1}, {5, 200, 1}}}),
                         [](const testing::TestParamInfo<Edit>& test) {
                           std::string name = test.param.what;
                           for (char& c : name)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return name;
                         });

TEST(ApplySavedRuns, PutsTheRecordBackUnlessANewerOneWasWritten) {
  PaletteSlots saved{};
  PaletteSlots read = Numbered();
  const std::vector<SlotRun> runs = ChangedRuns(saved, read);  // a palette DLL read into every slot
  PaletteSlots record = read;
  record[2][5] = 0x00123456;  // slot 3 patched since with another colour
  const Palette patched = record[2];
  ApplySavedRuns(record, runs, true);
  for (std::size_t s = 0; s < record.size(); ++s) EXPECT_EQ(record[s], s == 2 ? patched : saved[s]) << "slot " << s + 1;
  ApplySavedRuns(record, runs, false);
  for (std::size_t s = 0; s < record.size(); ++s)
    EXPECT_EQ(record[s][5], s == 2 ? 0x00123456u : read[s][5]) << "slot " << s + 1;
}

TEST(SlotToShow, TheTouchedSlotUnlessTheActiveOneWasTouchedToo) {
  PaletteChange oneSlot;
  oneSlot.Runs.push_back({3, 0, {1}, {2}});
  EXPECT_EQ(SlotToShow(oneSlot, true, 3), 3);
  EXPECT_EQ(SlotToShow(oneSlot, true, 1), 3);
  EXPECT_EQ(SlotToShow(oneSlot, false, 8), 3);

  PaletteChange dll = oneSlot;
  dll.Runs.insert(dll.Runs.begin(), SlotRun{2, 0, {1}, {2}});
  EXPECT_EQ(SlotToShow(dll, true, 3), 3);  // the active slot came back too: it stays
  EXPECT_EQ(SlotToShow(dll, true, 7), 2);  // else the first slot that did

  PaletteChange onlyShown;
  onlyShown.ShownBefore = 9;
  onlyShown.ShownAfter = 4;
  EXPECT_EQ(SlotToShow(onlyShown, true, 7), 7);

  PaletteChange switched = oneSlot;
  switched.ActiveBefore = 5;
  switched.ActiveAfter = 3;
  EXPECT_EQ(SlotToShow(switched, true, 1), 5);
  EXPECT_EQ(SlotToShow(switched, false, 1), 3);

  EXPECT_EQ(RunSelection(SlotRun{1, 0x0A, std::vector<PaletteEntry>(9), {}}), (Selection{0, 10, 1, 2}));
}
