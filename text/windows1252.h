// Windows-1252, the code page of every text in the catalogue and the settings file: its one
// table, and the conversions to and from Unicode and UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ambrel {

// The character a byte stands for. The five bytes that Windows-1252 leaves undefined (0x81,
// 0x8D, 0x8F, 0x90, 0x9D) stand for the control characters of the same number, so that no
// byte is lost on a round trip.
char32_t Windows1252ToCharacter(unsigned char byte);
// The byte of a character; nothing for a character that Windows-1252 cannot hold.
std::optional<char> CharacterToWindows1252(char32_t character);

// The Windows-1252 bytes of a UTF-8 text; nothing when the text is not valid UTF-8 or holds a
// character that Windows-1252 cannot hold.
std::optional<std::string> Utf8ToWindows1252(std::string_view utf8);

// Appends the UTF-8 form of Windows-1252 bytes. The five bytes that Windows-1252 leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) become the control characters of the same number.
void AppendWindows1252AsUtf8(std::string& out, std::string_view bytes);
std::string Windows1252ToUtf8(std::string_view bytes);

// A typed text as a message shows it: valid UTF-8 as it is; each byte that is not part of valid
// UTF-8, and each control character, as \xNN, so that the message stays one line of UTF-8.
std::string ShownInMessage(std::string_view text);

} // namespace ambrel
