@DLC 8501

- bg=kitchen music=CAPER: On the last night of autumn, the children of Marram cross the sands with turnip lanterns, to be frightened at the Vault. | 秋天的最后一夜，沙芦镇的孩子们会提着芜菁灯穿过沙滩，到微光阁来讨一场惊吓。
posy pain: Why turnips? It's like carving a doorknob. I've bent three spoons. | 为什么非得是芜菁？跟雕门把手似的。我都撬弯三把勺子了。
bram: Tradition. Also, soup till March. | 传统。还有，汤够喝到三月。
odile: Last year they awarded us four out of ten. One of them yawned in the stacks. | 去年他们给我们打了四分。有一个在藏品库里打了哈欠。
teo laugh 2: Last year you didn't have the Mark Thirty Apparition! | 去年你们还没有第三十型幽灵！
- sound=Creak: A bedsheet came through the door on roller skates, said "Woe," in the voice of a bellows, and hit the dresser. | 一条床单踩着旱冰鞋滑进门来，用风箱的嗓音说了声“呜呼”，撞上了碗柜。
teo: Clockwork legs, phosphor paint, and a vocabulary of one. {0} works the string. I'll be the doomed guide. | 发条腿，磷光漆，词汇量为一。{0}负责拉绳。我演那个在劫难逃的向导。
- fade bg=causeway music=UNDERTOW sound=Wind: They came at dusk, a wobbling line of small orange faces. Mrs Dunlin counted them in at the door. | 黄昏时他们来了，一串摇摇晃晃的橙色小脸。邓林太太在门口点数。
dunlin: Twelve. I'll want twelve back, and none of them sick. | 十二个。还我的时候也得是十二个，一个都不许吐。
- door bg=stacks: We had put out the lamps. The shelves glimmered up into the dark. I crouched behind the umbrellas, holding the string. | 我们熄了灯。一排排架子泛着微光，没入黑暗。我攥着绳子，蹲在雨伞后面。
teo evade: Stay close. They say that on this night, the Drowned Cataloguer walks, looking for a pencil... | 跟紧了。据说每到今夜，淹死的编目员就会出来游荡，寻找一支铅笔……
- rush sound=Creak: I pulled. The Apparition shot out of shelf nine, said "Woe," and went by like washing in a gale. | 我一拉。幽灵从第九架后面蹿出来，说了声“呜呼”，像被大风卷走的衣服一样掠了过去。
voice: I can see its skates. | 我看见它的旱冰鞋了。
voice: The second one's good, though. | 不过第二只挺像的。
teo surprise ? suspect: The second one? | 第二只？
lodger enter: Hm, hm, hmm. | 嗯～嗯～嗯～
-: The Lodger had come out to see. It was following the sheet at a polite distance, with its hat in its hands. | 房客出来看热闹了。它把帽子拿在手里，隔着一段礼貌的距离跟在床单后面。
-: When the Apparition fell over, the Lodger stopped, and bent down, and waited for it to feel better. | 幽灵摔倒了，房客就停下，弯下腰，等它缓过来。
teo sad music=GLIMMER: Oh, no. {0}. It thinks it's met somebody. | 糟了。{0}。它以为自己遇到同类了。
lodger: ...Been here long? | ……来很久了？
-: The bellows had one breath left. "Woe," said the Apparition. The Lodger nodded slowly, as one who knew. | 风箱还剩最后一口气。“呜呼。”幽灵说。房客缓缓点头，像是深有同感。
teo pain: I've built it a friend with a four-minute spring. That's the worst thing I've ever made, and I made the egg cannon. | 我给它造了个只能走四分钟的朋友。这是我做过最糟的东西，我可是造过鸡蛋炮的。
*: Get under the sheet myself. | 自己钻到床单底下去。
  -: I crawled in among the clockwork and stood up. Through the eyeholes, the Lodger looked at me, and I'm sure it knew. | 我钻进那堆发条里，站了起来。房客透过眼洞望着我，我敢肯定它知道。
  -: It offered me its arm anyway. It was like linking elbows with a draught. | 可它还是把胳膊递给了我。感觉像挽着一阵穿堂风。
*: Tell the children the truth. | 把实话告诉孩子们。
  me: That one's a sheet. This one's real, and it doesn't know anybody. | 那只是床单。这位是真的，它在这儿谁也不认识。
  -: There was a silence. Then the smallest child walked up, and told it her name and where she had a wobbly tooth. | 一阵安静。然后最小的孩子走上前，告诉它自己叫什么，还有哪颗牙松了。
- clear: Somebody held out a spare turnip. The Lodger took it in both hands. The candle inside turned green, and everyone said "Ooh." | 有人递过去一盏多出来的芜菁灯。房客双手接住。里面的烛火变成了绿色，大家齐声说：“哇——”
- fade bg=gallery: It gave the rest of the tour itself. It knew which stair screams, and where the wind says your name. | 后半程是它亲自带的。它知道哪级台阶会尖叫，也知道风在哪儿会喊你的名字。
- flicker sound=Wind: At the top it took off its hat, and there was nothing under it but stars. Twelve children shrieked with perfect happiness. | 到了塔顶，它摘下帽子，帽子底下只有星星。十二个孩子幸福无比地尖叫起来。
teo wry: No moving parts. I can't compete with that. | 一个活动零件都没有。这我比不了。
- fade bg=causeway music=HEARTH: We walked them back as far as the marker post. Mrs Dunlin counted the lanterns. | 我们把孩子们送到路桩那儿。邓林太太数了数灯。
dunlin: Thirteen. | 十三。
-: She looked at the green one on the end for some time. Then she felt in her basket, and gave it a bun like all the rest. | 她盯着队尾那盏绿的看了一会儿。然后伸手到篮子里，跟对别的孩子一样，也给了它一个面包。
dunlin: You're too thin. Same time next year. | 你太瘦了。明年还是这个时候。
odile smile: Nine out of ten. They deducted a point for the skates. | 九分。旱冰鞋扣了一分。
teo smile: I'm keeping the Mark Thirty wound, all the same. I've taught it a second word. | 第三十型我还是会一直上着发条。我又教了它一个词。
- bg=hall clear: Some nights now I hear them on the landing, side by side. "Woe," says one. And then, after a click, "Though." | 如今有些夜里，我会听见它俩并排待在楼梯口。“呜呼，”其中一个说。咔哒一声之后，又说：“不过。”
