# Loads the sample KEN_ALL.CSV with vernoa-postal into a postal-code folder and looks codes up.
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/AreaDB")
set(folder "${WORK}/AreaDB")

# Runs vernoa-postal with the arguments after the first three: its exit status and all it
# prints must be as expected.
function(postal expected_status expected_output why)
    execute_process(COMMAND ${PROGRAM} --folder ${folder} ${ARGN}
                    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(NOT status STREQUAL expected_status OR NOT "${out}${err}" STREQUAL expected_output)
        message(FATAL_ERROR "${why} (${ARGN}): exit status ${status}\n${out}${err}")
    endif()
endfunction()

postal(2 "vernoa-postal: ${folder}: holds no postal-code table; start Vernoa once first\n"
       "a folder without the delivered table is refused" --load ${LIST})
# An empty file is an empty database.
file(WRITE "${folder}/area.db" "")
postal(0 "${LIST}: 13 town-area rows loaded into ${folder}/area.db\n" "the load reports its rows"
       --load ${LIST})
postal(0 "北海道千歳市協和\n" "a code joined from three lines" --find 066-0005)
postal(0 "岩手県八幡平市八幡平温泉郷\n岩手県八幡平市松尾寄木\n岩手県八幡平市松川温泉\n"
       "a code of three town areas" --find 0287302)
postal(1 "該当郵便番号無し\n" "an unknown code" --find 9999999)
postal(2 "vernoa-postal: --find: a postal code has seven digits: 100-00\n" "a short code"
       --find 100-00)
