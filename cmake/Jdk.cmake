# Finds a JDK for the JNI side of the host bridge: JNI_FOUND with its headers and
# libjvm, Java_JAVAC_EXECUTABLE for the test's Java class. Without JAVA_HOME the
# JDK is the one javac on the PATH belongs to.
if(NOT DEFINED ENV{JAVA_HOME} AND NOT JAVA_HOME)
    find_program(SNOWPAW_JAVAC javac)
    if(SNOWPAW_JAVAC)
        file(REAL_PATH "${SNOWPAW_JAVAC}" snowpaw_javac_real)
        cmake_path(GET snowpaw_javac_real PARENT_PATH snowpaw_jdk_bin)
        cmake_path(GET snowpaw_jdk_bin PARENT_PATH JAVA_HOME)
    endif()
endif()
find_package(Java QUIET COMPONENTS Development)
find_package(JNI QUIET COMPONENTS JVM)
