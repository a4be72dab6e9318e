#pragma once
// Windows-1250, the code page of every text file of the system.
// In memory text is UTF-8; these convert at the file boundary.

#include <string>
#include <string_view>

namespace pellix {

// Decodes Windows-1250 bytes into UTF-8. Every byte has a character: the five
// bytes without one in the code page map to the C1 controls of the same value,
// so a file read and written back is unchanged.
std::string Cp1250ToUtf8(std::string_view bytes);

// Encodes UTF-8 text as Windows-1250. A character the code page cannot hold,
// and a byte that is not valid UTF-8, becomes "?".
std::string Utf8ToCp1250(std::string_view utf8);

// The Unicode code point of one Windows-1250 byte, and back (-1 when unmappable).
char32_t Cp1250ByteToChar(unsigned char byte);
int CharToCp1250Byte(char32_t ch);

} // namespace pellix
