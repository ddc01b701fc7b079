// The Java host: static void methods of the host classes, over JNI.
#include <string>
#include <vector>

#include "engine/jni/jni_helper.h"
#include "engine/platform/log.h"
#include "game/bridge/host.h"
#include "game/bridge/host_classes.h"

namespace bridge {
namespace {

// Carries out host calls over JNI. call() resolves the class path and the static method, reports
// the lookup through looked, then converts the arguments to jvalues and invokes the method. A Java
// method that throws still counts as found, so false means only that the lookup failed.
class JniHost final : public Host {
public:
    bool call(const HostCall& c, void (*looked)(const HostCall&, bool)) override {
        const std::string classPath = hostClassPath(c.simpleClass);
        reef::jni::MethodInfo info;
        const bool found = reef::jni::getStaticMethodInfo(info, classPath.c_str(), c.method, c.signature);
        looked(c, found);
        if (!found) return false;

        // Holds the string references while values carries just their raw handles, so it must
        // outlive the Java call below.
        std::vector<reef::jni::LocalRef<jstring>> strings;
        strings.reserve(c.args.size());
        std::vector<jvalue> values;
        values.reserve(c.args.size());
        for (const HostArg& arg : c.args) {
            // A jvalue is a union, so the member filled must be the one the signature names: z for
            // Z, i for I, l for a string.
            jvalue v{};
            if (const bool* b = std::get_if<bool>(&arg)) {
                v.z = *b ? JNI_TRUE : JNI_FALSE;
            } else if (const int* i = std::get_if<int>(&arg)) {
                v.i = *i;
            } else {
                strings.emplace_back(info.env, reef::jni::newStringUTF(info.env, std::get<std::string_view>(arg)));
                v.l = strings.back().get();
            }
            values.push_back(v);
        }
        if (!reef::jni::callStaticVoidMethod(info, values.data())) {
            const std::string name(c.simpleClass);
            reef::log::debugf("host method %s.%s threw; exception cleared", name.c_str(), c.method);
        }
        return true;
    }

    // Tells only whether a VM is known; whether a class or method exists is settled anew in each
    // call.
    bool attached() const override { return reef::jni::javaVM() != nullptr; }
};

}  // namespace

Host& host() {
    static JniHost jni;
    return jni;
}

}  // namespace bridge
