@Memory_01 64 keeper=teo

- bg=lamp_room music=CAPER: I had heard four accounts of how Teo came to the Vault. In one of them he was delivered by an albatross. | 关于泰奥是怎么来到微光阁的，我听过四个版本。其中一个里，他是信天翁叼来的。
teo wry: You want the true one? It's got no albatross. People find it thin. | 想听真的？里头可没有信天翁。大家都嫌没劲。
-: From his top pocket he took a bent screw that the tide had once brought back. It glimmered. He dropped it in my bare hand. | 他从胸前口袋摸出一颗弯了的螺丝，是潮水送回来的，泛着微光。他把它放进我没戴手套的手心。
- fade bg=hall sound=Chime music=HEARTH: I was seventeen. I had come about a gull, lost my nerve and asked for work. I had a forged reference and a page-turning machine. | 我十七岁。本是为一只海鸥来的，临阵怯了，改口说找工作。我带着一封假推荐信和一台翻书机。
- memory: I knew how it went. They said "go on, I'm listening," and kept writing. So I'd learned to talk fast and be funny. | 我知道流程。他们会说“讲吧，我听着呢”，手里照写不误。所以我学会了说得快，说得逗。
odile memory: One moment. | 稍等。
- memory: She finished her line. She blotted it. She capped the pen, closed the ledger, folded her hands on it, and looked up. | 她写完那一行，吸干墨水，套上笔帽，合上总账，双手交叠放在上面，然后抬起了头。
odile memory: Now. | 请讲。
- memory: All of her face. At me. I forgot every joke I had. I just turned the handle. | 整张脸。对着我。我把所有笑话都忘了，只顾摇动手柄。
- shake sound=Paper: It turned one page, beautifully. Then it turned forty more, tore them out, and fired a screw into the clock. | 它翻了一页，漂亮极了。接着又翻了四十页，全撕了下来，还把一颗螺丝射进了挂钟。
odile wry memory: The first page was very good. Show me how it lifts the corner. | 第一页翻得很好。给我看看它是怎么挑起页角的。
- fade bg=lamp_room music=GLIMMER: Teo put the screw away and buttoned the pocket. | 泰奥收起螺丝，扣好口袋。
teo evade: That's it. A woman shut a book. You see why I added the albatross. | 就这样。一位女士合上了一本书。你明白我为什么要加信天翁了吧。
*: It's the best of the five. | 五个版本里，这个最好。
  teo smile: It's the only one I can't tell without my voice going funny. | 只有这个，我一讲嗓子就不对劲。
*: Did she know the reference was forged? | 她知道推荐信是假的吗？
  teo laugh: She corrected the spelling and filed it. I'm still down as highly thought of by an admiral. | 她改了错别字，然后归了档。档案里我至今深受某位海军上将器重。
teo: That was the Mark One. I started numbering that night. You only number things if you think there'll be a next one. | 那就是第一型。我从那晚开始编号。觉得还会有下一个，人才会给东西编号。
- reward=9110: I noticed that I had put down my pencil some time ago. So, I think, had he. | 我发觉自己早就放下了铅笔。我想，他也发觉了。
