@Card 44021

- bg=gallery music=STORM flicker sound=Thunder: Teo had tied a pickle jar to the weathervane. I was there to hold his belt. | 泰奥把一只腌菜罐绑在了风向标上。我负责拽住他的腰带。
teo shout 2: Nine hundred strikes a year, and they all go to waste! Lid ready! | 一年九百道闪电，全浪费了！盖子准备！
- glare sound=Thunder vibrate=0.6: The world went white and smelled of vinegar. | 世界一片雪白，还带着醋味。
- fade bg=lamp_room music=CAPER: It was about the size of a prawn. It went round and round the jar, looking for the ground. | 它只有一只虾那么大，在罐子里一圈圈地转，寻找地面。
teo laugh twinkle: I did it. It worked! First time! {0}, nobody's ever done this! They'll put me on a stamp! | 成了。成功了！一次就成！{0}，从来没人做到过！他们会把我印在邮票上！
teo smile: We'll show the Trust on Monday. And then I might take it round to a certain clock shop, just in passing. | 星期一拿给港务会看。然后我也许会带它去某家钟表铺，就是顺路。
- fade bg=lamp_room music=UNDERTOW: By Saturday it had stopped going round. It lay on the bottom, the colour of weak tea. | 到了星期六，它不转了。它躺在罐底，颜色像淡茶。
- sound=Thunder: And the thunder hadn't left. It had been wandering about the bay for two days, grumbling, looking behind things. | 而那声雷一直没走。它在海湾里徘徊了两天，咕哝着，到处翻找。
suyin: They come in pairs, you know. It can't happen until the other one has. | 它们是成对来的，你知道吧。这一个不发生，那一个就没法发生。
teo pain: It's only till Monday. It's the one thing I ever made that worked. If I let it out, who's going to believe me? | 只到星期一就好。我做的东西就这一件成了。放了它，还有谁会信我？
*: I saw it. I'll always have seen it. | 我看见了。这一点永远不会变。
  teo sad: One witness. Known associate. | 一个证人。还是同伙。
  teo smile: It's more than I usually get. | 比我平时的多。
*: Nobody. You tell too many stories. | 没人会信。你吹的牛太多了。
  teo laugh: I do, don't I? It'll be hiding in there with the albatross. The only true one. | 可不是嘛。它会跟信天翁混在一块儿，一堆故事里只有它是真的。
- fade bg=gallery music=GLIMMER: He carried it out himself, and unscrewed the lid at arm's length. | 他亲手把罐子捧出去，伸直胳膊，拧开了盖。
- flicker sound=Thunder: It went up, which I hadn't expected. The thunder arrived at a run, and they rolled away together over the sea. | 它是往上走的，这我没料到。雷声飞奔而至，它们一起滚过海面，远去了。
- fade bg=kitchen: At supper Posy asked what had become of the pickle jar. | 晚饭时，波茜问腌菜罐哪儿去了。
teo wry: I kept lightning in it, but it was missing its friend. | 我拿它装闪电来着，可它想朋友了。
-: Everybody groaned. He caught my eye, and had never looked so happy in his life. | 大家一齐嘘他。他对上我的目光，这辈子都没这么开心过。
