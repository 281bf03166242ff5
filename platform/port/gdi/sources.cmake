target_sources(varno_platform PRIVATE
)
