# The calculation libraries stay free of Qt so they can run headless and be
# benchmarked alone. vernoa_no_qt_guard(target dir) makes the target's build
# fail as soon as a source or header in dir includes a Qt header.
function(vernoa_no_qt_guard target dir)
    file(GLOB_RECURSE guarded CONFIGURE_DEPENDS "${dir}/*.h" "${dir}/*.cpp")
    set(stamp "${CMAKE_CURRENT_BINARY_DIR}/${target}_no_qt.stamp")
    add_custom_command(
        OUTPUT "${stamp}"
        COMMAND "${CMAKE_COMMAND}" -DSTAMP=${stamp} -P "${PROJECT_SOURCE_DIR}/cmake/NoQtCheck.cmake" ${guarded}
        DEPENDS ${guarded} "${PROJECT_SOURCE_DIR}/cmake/NoQtCheck.cmake"
        COMMENT "Checking that ${target} includes no Qt header"
        VERBATIM)
    add_custom_target(${target}_no_qt DEPENDS "${stamp}")
    add_dependencies(${target} ${target}_no_qt)
endfunction()
