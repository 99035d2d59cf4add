/*
 * Runs the bridge between native code and Java in both directions against a real Java VM inside
 * the test process. The VM is made once and shared by the tests; the fixture then fetches its
 * environment, installs the bridge, starts the toolkit and drains what that sent, so a test sees
 * just its own requests. Calls going out are checked through text lines that the Java host
 * recorded. Calls coming in are checked on a target object, and they need a frame to pass before
 * they arrive.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "GameSandbox.h"
#include "GameTime.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "host/HostBridge.h"
#include "host/jni/JniEntryPoints.h"
#include "host/jni/JniHostBridge.h"
#include "host/jni/JniString.h"
#include "toolkit/ZyUtils.h"

namespace {

// One Java VM per process, started on first use with the test's host class on
// its class path and the game's entry points bound to the host class.
struct JavaHost {
    // Null while started is true means the VM runs but the entry points could not be bound. SetUp
    // skips when nothing started and fails in this second case.
    JavaVM* vm = nullptr;
    bool started = false;
    std::string failure;
};

bool bindEntryPoints(JNIEnv* env, std::string& failure) {
    void* callback = dlsym(RTLD_DEFAULT, "Java_zy_utils_ZyUtils_cppcallback");
    void* text = dlsym(RTLD_DEFAULT, "Java_zy_utils_ZyUtils_javaActionRetString");
    if (!callback || !text) {
        failure = "the entry points are not exported under their JNI names";
        return false;
    }
    jclass host = env->FindClass(JniHostBridge::kHostClass);
    if (!host) {
        // The failed look-up leaves a Java exception pending, and it must be cleared before
        // further JNI calls are made.
        env->ExceptionClear();
        failure = "the host class is not on the class path";
        return false;
    }
    // Names and signatures must match the native methods the host class declares:
    // (ILjava/lang/String;I)V takes an int, a string and an int and returns nothing.
    JNINativeMethod methods[] = {
        {const_cast<char*>("cppcallback"), const_cast<char*>("(ILjava/lang/String;I)V"), callback},
        {const_cast<char*>("javaActionRetString"), const_cast<char*>("(I)Ljava/lang/String;"),
         text},
    };
    const bool bound = env->RegisterNatives(host, methods, 2) == JNI_OK;
    env->DeleteLocalRef(host);
    if (!bound)
        failure = "the entry points do not match the host class's native methods";
    return bound;
}

JavaHost& javaHost() {
    // The initialiser runs on the first call and its result is kept, a failure included, so later
    // tests do not try to create a VM again.
    static JavaHost host = [] {
        JavaHost started;
        // The options hold bare pointers into these two strings, so both must live until
        // JNI_CreateJavaVM has returned.
        std::string classPath = std::string("-Djava.class.path=") + SNOWPAW_JNI_CLASS_PATH;
        std::string checks = "-Xcheck:jni";
        JavaVMOption options[] = {{classPath.data(), nullptr}, {checks.data(), nullptr}};
        JavaVMInitArgs arguments{JNI_VERSION_1_8, 2, options, JNI_FALSE};
        JNIEnv* env = nullptr;
        started.started =
            JNI_CreateJavaVM(&started.vm, reinterpret_cast<void**>(&env), &arguments) == JNI_OK;
        if (!started.started) {
            started.vm = nullptr;
            started.failure = "JNI_CreateJavaVM failed";
        } else if (!bindEntryPoints(env, started.failure)) {
            started.vm = nullptr;
        }
        return started;
    }();
    return host;
}

class AnswerTarget {
  public:
    void onAnswer(int tag, const std::string& text) {
        answers.emplace_back(tag, text);
        // Pushed together with the answer, so threads[i] is the thread that delivered answers[i].
        threads.push_back(std::this_thread::get_id());
    }
    std::vector<std::pair<int, std::string>> answers;
    std::vector<std::thread::id> threads;
};

class JniBridgeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        JavaHost& host = javaHost();
        // A machine without a usable VM skips the test, while a VM that cannot bind the entry
        // points fails it. TearDown runs in both cases, hence its check of hostClass_.
        if (!host.started)
            GTEST_SKIP() << "no Java VM could be started here: " << host.failure;
        if (!host.vm)
            GTEST_FAIL() << host.failure;
        host.vm->GetEnv(reinterpret_cast<void**>(&env_), JNI_VERSION_1_8);
        hostClass_ = env_->FindClass(JniHostBridge::kHostClass);
        // The bridge goes in before the toolkit starts, and the requests are drained last, after a
        // frame, so start-up traffic is gone when the test body begins.
        installJniHostBridge(host.vm);
        engine::Director::getInstance().runWithScene(engine::Scene::create());
        ZyUtils::start("org.snowpaw.test");
        time_.frames(1);
        javaRequests();
    }
    void TearDown() override {
        installHostBridge(nullptr);
        if (hostClass_)
            env_->DeleteLocalRef(hostClass_);
    }

    // What the Java host received since the last call.
    std::vector<std::string> javaRequests() {
        jmethodID take =
            env_->GetStaticMethodID(hostClass_, "takeRequests", "()[Ljava/lang/String;");
        auto taken = static_cast<jobjectArray>(env_->CallStaticObjectMethod(hostClass_, take));
        std::vector<std::string> requests;
        if (javaThrew())
            return requests;
        // A null array gives an empty list. Element references are dropped inside the loop so that
        // local references do not pile up.
        for (jsize i = 0; taken && i < env_->GetArrayLength(taken); ++i) {
            auto text = static_cast<jstring>(env_->GetObjectArrayElement(taken, i));
            requests.push_back(stringFromJava(env_, text));
            env_->DeleteLocalRef(text);
        }
        env_->DeleteLocalRef(taken);
        return requests;
    }

    // Clears and reports an exception the last call left.
    bool javaThrew() {
        if (!env_->ExceptionCheck())
            return false;
        env_->ExceptionDescribe();
        env_->ExceptionClear();
        ADD_FAILURE() << "the Java host threw";
        return true;
    }

    // The tests expect the callback to be waiting for the main thread once this returns, since
    // they look for its effect after advancing frames and do no waiting of their own.
    void callBackFromJavaThread(int tag, const char* text, int action) {
        jmethodID call =
            env_->GetStaticMethodID(hostClass_, "callBackFromNewThread", "(ILjava/lang/String;I)V");
        jstring argument = env_->NewStringUTF(text);
        env_->CallStaticVoidMethod(hostClass_, call, tag, argument, action);
        javaThrew();
        env_->DeleteLocalRef(argument);
    }

    testsupport::GameSandbox sandbox_;
    testsupport::GameTime time_;
    JNIEnv* env_ = nullptr;
    jclass hostClass_ = nullptr;
    AnswerTarget target_;
};

TEST_F(JniBridgeTest, RequestsReachTheStaticMethodsOfTheHostClass) {
    ZyUtils::openURL("https://example.org/snow");
    EXPECT_EQ(ZyUtils::callaction_retstr(33, "Schnee \xE2\x9D\x84"), "java 33 Schnee \xE2\x9D\x84");
    EXPECT_EQ(ZyUtils::callaction_retstr(99, ""), "");
    // Requests come back in call order. The last line ends in a space because the text sent with
    // 99 was empty.
    EXPECT_EQ(javaRequests(),
              (std::vector<std::string>{"void 1 https://example.org/snow",
                                        "retstring 33 Schnee \xE2\x9D\x84", "retstring 99 "}));
}

TEST_F(JniBridgeTest, AnAnswerComesBackThroughTheEntryPointOnTheNextFrame) {
    ZyUtils::callaction_void_callback(25, 7, "key,link", &target_, &AnswerTarget::onAnswer);
    EXPECT_EQ(javaRequests(), std::vector<std::string>{"callback 25 7 key,link"});
    EXPECT_TRUE(target_.answers.empty());
    time_.frames(1);
    EXPECT_EQ(target_.answers,
              (std::vector<std::pair<int, std::string>>{{7, "answer to key,link"}}));
}

TEST_F(JniBridgeTest, ACallbackFromAJavaThreadIsHandedToTheMainThread) {
    // This request makes target_ the receiver. Its own answer is then cleared away, and the later
    // callback still reaches target_ although its tag is 3 and not 1.
    ZyUtils::callaction_void_callback(25, 1, "", &target_, &AnswerTarget::onAnswer);
    time_.frames(1);
    target_.answers.clear();
    target_.threads.clear();

    callBackFromJavaThread(3, "late", 5);
    EXPECT_TRUE(target_.answers.empty());
    time_.frames(1);
    EXPECT_EQ(target_.answers, (std::vector<std::pair<int, std::string>>{{3, "late"}}));
    EXPECT_EQ(target_.threads, std::vector<std::thread::id>{std::this_thread::get_id()});

    // Action 16 ends the director instead of adding an answer to look at; two frames are given for
    // it to take effect.
    callBackFromJavaThread(0, "", 16);
    time_.frames(2);
    EXPECT_TRUE(engine::Director::getInstance().isEnded());
}

TEST_F(JniBridgeTest, TheTextEntryPointAnswersEmpty) {
    jmethodID ask =
        env_->GetStaticMethodID(hostClass_, "askNativeForText", "(I)Ljava/lang/String;");
    auto answer = static_cast<jstring>(env_->CallStaticObjectMethod(hostClass_, ask, 5));
    ASSERT_FALSE(javaThrew());
    // Separates an empty Java string, which is expected, from a null reference.
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(stringFromJava(env_, answer), "");
    env_->DeleteLocalRef(answer);
}

TEST_F(JniBridgeTest, TheEntryPointsAreExportedUnderTheirJniNames) {
    // bindEntryPoints merely needs a non-null symbol; here the exported address must be that of
    // the linked function itself.
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "Java_zy_utils_ZyUtils_cppcallback"),
              reinterpret_cast<void*>(&Java_zy_utils_ZyUtils_cppcallback));
    EXPECT_EQ(dlsym(RTLD_DEFAULT, "Java_zy_utils_ZyUtils_javaActionRetString"),
              reinterpret_cast<void*>(&Java_zy_utils_ZyUtils_javaActionRetString));
}

}  // namespace
