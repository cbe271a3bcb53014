#pragma once
// Strings between the game (UTF-8) and Java (UTF-16). JNI's own "UTF" calls
// use a modified UTF-8 that differs for NUL and for characters outside the
// basic plane, and reject bytes that are not UTF-8 at all; these conversions
// take any bytes (a malformed sequence becomes U+FFFD) and keep every character.
#include <jni.h>

#include <string>
#include <string_view>

namespace engine {

std::u16string Utf8ToUtf16(std::string_view text);
std::string Utf16ToUtf8(std::u16string_view text);

// A new local reference; null when Java is out of memory (exception cleared).
jstring ToJavaString(JNIEnv* env, std::string_view text);
// The text of a Java string; "" for null.
std::string FromJavaString(JNIEnv* env, jstring text);

}  // namespace engine
