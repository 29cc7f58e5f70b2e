/*
 * Works out a control's name from the dialog template alone, by captions and geometry. A kind with
 * a caption of its own is named by it. An edit box or list gets the nearest visible label to its
 * left or above, else the nearest to its right, else the caption of the smallest group box around
 * it, else the dialog's caption. Other kinds get an empty name.
 */
#include "platform/control_labels.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace ambrel::platform {
namespace {

// A control's area in dialog units.
struct Area {
    int left, top, right, bottom;
};

// A drop-down list's template height includes its dropped list; on the window it is one
// line high.
constexpr int kDropDownLineHeight = 14;

Area AreaOf(const ControlTemplate& control) {
    // A combo box at y 10 with a height of 80 covers only 10 to 24, so a label at y 40 does not
    // count as being on its line.
    const int height = control.kind == ControlKind::ComboBox ? std::min(control.cy, kDropDownLineHeight) : control.cy;
    return {control.x, control.y, control.x + control.cx, control.y + height};
}

bool Overlap(int firstStart, int firstEnd, int secondStart, int secondEnd) {
    // The ends are exclusive: 10 to 20 and 20 to 30 touch without overlapping, so a label ending
    // where a control begins is above it, not beside it.
    return firstStart < secondEnd && secondStart < firstEnd;
}
bool OnSameLine(const Area& a, const Area& b) { return Overlap(a.top, a.bottom, b.top, b.bottom); }
bool InSameColumn(const Area& a, const Area& b) { return Overlap(a.left, a.right, b.left, b.right); }

std::string Trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return std::string(text);
}

// The caption as it reads: '&' marks the next letter as the mnemonic, "&&" is one '&'.
std::string Caption(const ControlTemplate& control) {
    // With kNoPrefix a label's '&' is ordinary text and stays.
    if (control.kind == ControlKind::Label && (control.style & kNoPrefix)) {
        return Trimmed(control.text);
    }
    std::string text;
    for (std::size_t i = 0; i < control.text.size(); ++i) {
        // Skipping one '&' and copying what follows turns "&Copy" into "Copy" and "A && B" into "A
        // & B"; a lone '&' at the very end is kept.
        if (control.text[i] == '&' && i + 1 < control.text.size()) {
            ++i;
        }
        text += control.text[i];
    }
    return Trimmed(text);
}

bool CanName(const ControlTemplate& control) {
    // A label that is blank once trimmed is passed over, so the search goes on to one with words
    // in it.
    return control.kind == ControlKind::Label && !(control.style & kHidden) && !Caption(control).empty();
}

bool HasCaption(ControlKind kind) {
    switch (kind) {
    case ControlKind::Label:
    case ControlKind::GroupBox:
    case ControlKind::PushButton:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
        return true;
    default:
        return false;
    }
}

bool NeedsLabel(ControlKind kind) {
    switch (kind) {
    case ControlKind::Edit:
    case ControlKind::ComboBox:
    case ControlKind::ListBox:
    case ControlKind::ListView:
    case ControlKind::RichEdit:
        return true;
    default:
        return false;
    }
}

bool IsPicture(const ControlTemplate& control) {
    return control.kind == ControlKind::Icon || control.kind == ControlKind::Bitmap;
}

// A picture between a label and a control starts another part of the window (the About
// window's banner stands between its text lines and its terms box).
bool PictureBetween(const DialogTemplate& dialog, const Area& label, const Area& control) {
    return std::any_of(dialog.controls.begin(), dialog.controls.end(), [&](const ControlTemplate& other) {
        if (!IsPicture(other)) {
            return false;
        }
        const Area picture = AreaOf(other);
        // The picture must lie wholly within the gap; one that reaches into the label or the
        // control does not separate them.
        const bool acrossLine =
            OnSameLine(picture, control) && picture.left >= label.right && picture.right <= control.left;
        const bool acrossColumn =
            InSameColumn(picture, control) && picture.top >= label.bottom && picture.bottom <= control.top;
        return acrossLine || acrossColumn;
    });
}

// The distance from a label to the control it may name, or nothing when it does not stand
// where a reader meets it first (left on the line, or above in the column).
std::optional<int> GapBefore(const DialogTemplate& dialog, const Area& label, const Area& control) {
    if (PictureBetween(dialog, label, control)) {
        return std::nullopt;
    }
    // Touching edges give a gap of 0, which is valid; a label overlapping the control in both
    // directions fits neither case.
    if (OnSameLine(label, control) && label.right <= control.left) {
        return control.left - label.right;
    }
    if (InSameColumn(label, control) && label.bottom <= control.top) {
        return control.top - label.bottom;
    }
    return std::nullopt;
}

// Shares GapBefore's signature so that NearestLabel can take either; pictures in between play no
// part here.
std::optional<int> GapAfterOnLine(const DialogTemplate&, const Area& label, const Area& control) {
    if (OnSameLine(label, control) && label.left >= control.right) {
        return label.left - control.right;
    }
    return std::nullopt;
}

template <class Gap>
std::optional<std::size_t> NearestLabel(const DialogTemplate& dialog, std::size_t index, Gap gap) {
    const Area control = AreaOf(dialog.controls[index]);
    std::optional<std::size_t> nearest;
    int nearestGap = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
        if (i == index || !CanName(dialog.controls[i])) {
            continue;
        }
        const std::optional<int> distance = gap(dialog, AreaOf(dialog.controls[i]), control);
        // The strict comparison lets the first label in template order win a tie. Gaps across and
        // down compete directly: a label 4 units to the left beats one 6 units above.
        if (distance && *distance < nearestGap) {
            nearest = i;
            nearestGap = *distance;
        }
    }
    return nearest;
}

// The caption of the innermost group box around the control.
std::string EnclosingGroupCaption(const DialogTemplate& dialog, std::size_t index) {
    const Area control = AreaOf(dialog.controls[index]);
    std::string caption;
    long smallest = std::numeric_limits<long>::max();
    for (const ControlTemplate& box : dialog.controls) {
        const Area frame = AreaOf(box);
        const long size = long(box.cx) * box.cy;
        // A box without a caption is skipped, so a captioned one further out can still name the
        // control. Shared edges count as inside.
        if (box.kind == ControlKind::GroupBox && frame.left <= control.left && control.right <= frame.right &&
            frame.top <= control.top && control.bottom <= frame.bottom && size < smallest && !Caption(box).empty()) {
            caption = Caption(box);
            smallest = size;
        }
    }
    return caption;
}

} // namespace

ControlName NameOfControl(const DialogTemplate& dialog, std::size_t index) {
    // at() throws for an index out of range; the helpers called below use the same index
    // unchecked.
    const ControlTemplate& control = dialog.controls.at(index);
    if (HasCaption(control.kind)) {
        return {Caption(control), std::nullopt};
    }
    if (!NeedsLabel(control.kind)) {
        return {};
    }
    std::optional<std::size_t> label = NearestLabel(dialog, index, GapBefore);
    if (!label) {
        label = NearestLabel(dialog, index, GapAfterOnLine);
    }
    if (label) {
        // The label's index goes along only here, where a separate label supplied the name.
        return {Caption(dialog.controls[*label]), label};
    }
    std::string group = EnclosingGroupCaption(dialog, index);
    return {group.empty() ? Trimmed(dialog.caption) : group, std::nullopt};
}

} // namespace ambrel::platform
