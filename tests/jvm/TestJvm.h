#pragma once
// The one Java VM of the test process (a process can start only one), made on
// first use with the reference host and the test's scripts on its class
// path, JNI checking on (-Xcheck:jni) and the VM's own output captured, so
// that a test can see what the checker reported.
#include <jni.h>

#include <string>

namespace td::test {

JavaVM* TestJvm();
// What the VM printed since the last call (checked JNI's warnings among it).
std::string TakeVmOutput();

}  // namespace td::test
