#include "game/bridge/host_call.h"

#include <string>
#include <vector>

#include "engine/jni/jni_helper.h"
#include "engine/platform/log.h"
#include "engine/platform/trace.h"
#include "game/bridge/host_classes.h"

namespace bridge {
namespace {

std::string argsJson(std::initializer_list<HostArg> args) {
    std::string out = "[";
    for (const HostArg& arg : args) {
        if (out.size() > 1) out += ',';
        if (const bool* b = std::get_if<bool>(&arg)) {
            out += *b ? "true" : "false";
        } else if (const int* i = std::get_if<int>(&arg)) {
            out += std::to_string(*i);
        } else {
            reef::trace::appendJsonString(out, std::get<std::string_view>(arg));
        }
    }
    return out + "]";
}

}  // namespace

bool callHost(std::string_view simpleClass, const char* method, const char* signature,
              std::initializer_list<HostArg> args) {
    const std::string classPath = hostClassPath(simpleClass);
    reef::jni::MethodInfo info;
    const bool found = reef::jni::getStaticMethodInfo(info, classPath.c_str(), method, signature);
    reef::trace::Event("host")
        .str("class", simpleClass)
        .str("method", method)
        .str("signature", signature)
        .raw("args", argsJson(args))
        .boolean("found", found);
    if (!found) return false;

    std::vector<reef::jni::LocalRef<jstring>> strings;
    strings.reserve(args.size());
    std::vector<jvalue> values;
    values.reserve(args.size());
    for (const HostArg& arg : args) {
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
        const std::string name(simpleClass);
        reef::log::debugf("host method %s.%s threw; exception cleared", name.c_str(), method);
    }
    return true;
}

}  // namespace bridge
