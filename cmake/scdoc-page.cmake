# Turns one scdoc page into roff, plain (for man ./page.1) and gzip -9n (to install).
# cmake -DSCDOC=... -DGZIP=... -DSOURCE_DATE_EPOCH=... -DINPUT=page.1.scd -DOUTPUT=page.1
#       -P this file
set(ENV{SOURCE_DATE_EPOCH} ${SOURCE_DATE_EPOCH})
execute_process(COMMAND ${SCDOC}
                INPUT_FILE ${INPUT} OUTPUT_VARIABLE roff ERROR_VARIABLE error
                RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "scdoc ${INPUT}: ${error}")
endif()
# scdoc turns hyphenation off before .TH, which turns it back on; groff knows only English
# hyphenation, which splits Spanish words in wrong places.
string(REGEX REPLACE "(\n\\.TH [^\n]*\n)" "\\1.nh\n" roff "${roff}")
file(WRITE ${OUTPUT} "${roff}")
execute_process(COMMAND ${GZIP} -9nkf ${OUTPUT} RESULT_VARIABLE failed)
if(failed)
    message(FATAL_ERROR "gzip ${OUTPUT}: ${failed}")
endif()
