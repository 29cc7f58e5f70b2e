// A read-only box that the program fills (the converter's output box) tells assistive
// technology its new text once the text has settled: a burst of changes while the user
// types gives one announcement of the latest text, not one stale announcement per key. The
// toolkit's own event for each change of such a box is held back.
#pragma once

class QLineEdit;

namespace ambrel::platform {

// How long the text must stay as it is before it is announced.
inline constexpr int kSettleMilliseconds = 400;

// From now on the box announces its settled text.
void AnnounceSettledText(QLineEdit* box);

// Puts the filter that holds back the per-change events of those boxes in front of the
// desktop's accessibility bridge. Once per process, before the first window is built;
// a handler installed earlier keeps receiving everything the filter passes on.
void InstallAnnouncementFilter();

} // namespace ambrel::platform
