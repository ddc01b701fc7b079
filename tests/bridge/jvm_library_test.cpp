// Where the Java VM's library is looked for: JAVA_HOME first, never a
// relative one (it would depend on the folder the game was started in),
// the system's default last.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/jni/jvm_library.h"

namespace {

class JavaHomeScope {
public:
    explicit JavaHomeScope(const char* value) {
        if (const char* old = std::getenv("JAVA_HOME")) old_ = old;
        if (value) ::setenv("JAVA_HOME", value, 1);
        else ::unsetenv("JAVA_HOME");
    }
    ~JavaHomeScope() {
        if (old_) ::setenv("JAVA_HOME", old_->c_str(), 1);
        else ::unsetenv("JAVA_HOME");
    }

private:
    std::optional<std::string> old_;
};

TEST(JvmLibrary, JavaHomeComesFirstAndTheDefaultJavaLast) {
    struct Case {
        const char* javaHome;
        bool homeFirst;
    } cases[] = {{"/opt/some-jdk", true}, {"some-jdk", false}, {"", false}, {nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.javaHome ? c.javaHome : "(unset)");
        JavaHomeScope scope(c.javaHome);
        const std::vector<std::string> found = reef::jni::jvmLibraryCandidates();
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(found.front() == "/opt/some-jdk/lib/server/libjvm.so", c.homeFirst);
        for (const std::string& path : found) EXPECT_EQ(path.front(), '/') << path;
        EXPECT_EQ(found.back().rfind("/usr/lib/jvm/default-java/", 0), 0u) << found.back();
    }
}

}  // namespace
