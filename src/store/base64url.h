#pragma once

#include <string>

// Bytes as base64url text without padding (RFC 4648, section 5): letters,
// digits, '-' and '_', which a web address, a file name or a line of words
// holds as they are. Three bytes make four characters; a last one or two
// make two or three.

// Appends the text of bytes.
void AppendBase64Url(const std::string& bytes, std::string* text);

// The value 0..63 of a character of the text, or -1 for any other.
int Base64UrlValue(char c);

// The bytes that text writes. False when a character is not one of the
// text's, or when the length or the last character is one that no bytes
// give: a length of 4k + 1, or bits of the last character below the last
// byte that are not zero. So every bytes have exactly one text.
bool DecodeBase64Url(const std::string& text, std::string* bytes);
